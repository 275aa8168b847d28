// Codes of the selection dialog: the flags a caller passes to InvSel and the
// negative results it may answer.
#pragma once

// Bits of the flags argument.
enum SelectionFlag : int {
  SEL_MULTI = 0x01,        // several entries, each with a count; the result is how many were chosen
  SEL_ONE_EACH = 0x02,     // never asks a count: each choice takes one
  SEL_AUTO_SINGLE = 0x04,  // a list of one entry is chosen without a key
  SEL_NO_WORN = 0x10,      // worn items are blocked
  SEL_NO_IN_USE = 0x20,    // tools in use are blocked
  SEL_TYPE_ONLY = 0x40,    // only the filter's categories may be chosen
  SEL_COUNT_ONLY = 0x80,   // nothing shown: the number of listed entries
  SEL_SILENT = 0x100,      // refusals are kept, not shown; choosing a blocked entry cancels
  SEL_ASK_COUNT = 0x200,   // asks a count even in single mode
};

// Negative results.
enum SelectionResult : int {
  SEL_CANCELLED = -1000,  // cancelled, or the player carries nothing
  SEL_NOTHING = -3000,    // nothing to choose from
};
