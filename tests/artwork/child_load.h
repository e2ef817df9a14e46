// Loading bytes that a check accepted with Allegro's own loader in a child
// process, and drawing every picture in them, so that a crash shows as an
// outcome instead of ending the test run.
#pragma once

#include <vector>

#include "artwork/artwork_verdict.h"

using namespace kzx7;

enum class child_outcome {
    loaded_as_checked,  // loaded, the same top-level types as the check read, every picture drawn
    not_loaded,         // Allegro returned nullptr
    differs,            // loaded, but not as the check read it
    crashed,            // the child died of a signal
};

const char* outcome_name(child_outcome o);

child_outcome load_datafile_in_child(const std::vector<unsigned char>& bytes, const artwork_verdict& v);
// `w` x `h` is the size the picture must have.
child_outcome load_bmp_in_child(const std::vector<unsigned char>& bytes, int w, int h);
