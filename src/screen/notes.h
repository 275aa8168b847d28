// Coded notes from "NOTES.STD".
#pragma once

// Fills the notes table anew; once per character entering the world.
void load_notes();
