#pragma once

#include <string>
#include <string_view>

namespace engine {

// One log line that says where in which template a fault sits, so that whoever edits the asset
// can go straight to it: "Template 'UI/Prefabs/HomeView', node 'HomeView/Panel', field 'btnOk': ...".
std::string DescribeTemplateIssue(std::string_view templatePath, std::string_view nodePath,
                                  std::string_view field, std::string_view problem);
void ReportTemplateError(std::string_view templatePath, std::string_view nodePath, std::string_view field,
                         std::string_view problem);
void ReportTemplateWarning(std::string_view templatePath, std::string_view nodePath, std::string_view field,
                           std::string_view problem);

}  // namespace engine
