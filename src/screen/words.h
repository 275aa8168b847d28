// Small English word services.
#pragma once
#include <cstddef>

// The word for the time of day of an hour 0..23, written into buffer.
void time_of_day_word(int hour, char* buffer, size_t size);

// "a " or "an " before the text, in a scratch text; an empty text, one that
// begins with an article or with a digit comes back unchanged.
const char* with_article(const char* text);
// The counted list of names: each name with how often it was added.
void name_list_clear();
void name_list_add(const char* name);
const char* name_list_text();

// The English plural of a word, in a scratch text.
const char* plural_of(const char* word);
