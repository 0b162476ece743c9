#pragma once
// The XML of the main document's body: paragraphs with their runs, tables and inline
// pictures, in WordprocessingML.
#include <string>
#include <vector>

#include "report/docx_writer.h"

namespace virmon::report {

std::string bodyXml(const std::vector<Block>& blocks, const std::vector<Picture>& pictures);

} // namespace virmon::report
