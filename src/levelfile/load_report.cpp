#include "levelfile/load_report.h"

namespace kzx7 {

std::string load_report::describe(const std::string& file_name) const {
    if (ok) return file_name + ": loaded";
    if (problem.line <= 0) return problem.message;
    return file_name + ":" + std::to_string(problem.line) + ": " + problem.message;
}

}  // namespace kzx7
