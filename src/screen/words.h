// Small English word services.
#pragma once
#include <cstddef>

// The word for the time of day of an hour 0..23, written into buffer.
void time_of_day_word(int hour, char* buffer, size_t size);

// The English plural of a word, in a scratch text.
const char* plural_of(const char* word);
