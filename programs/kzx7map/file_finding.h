// One finding of `kzx7map check` as it reports it: the finding and the line
// of the level file it points at. The findings about the loaded level come
// from the check library and take the line of what they are about; those
// about the file's text (numbers, the loader's notes, a file that does not
// load) are kzx7map's own, about the level as a whole.
#pragma once

#include "check/finding.h"

struct file_finding {
    int line = 0;  // 1-based line of the level file; 0: none
    kzx7::level_finding finding;
};
