// Windows, frames, key caps and the interface textures and colour scheme.
#pragma once

// Fills texture_surface with the interface pictures; white is transparent.
void load_interface_textures();
// Maps the colours of the interface scheme.
void build_colour_scheme();
