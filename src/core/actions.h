// Gameplay actions by action code.
#pragma once

// The display name of an action code; an empty text for a code without one.
const char* action_name(int code);
