/*
 * Fetches skin records from a scene template by moving the list out of the component that the
 * callback receives, leaving the result empty otherwise.
 */
#include "data/SkinTable.h"

#include <utility>

#include "engine/templates/DetachedComponent.h"

namespace zentrapix {

std::vector<SkinInfo> SkinTable::ReadFromTemplate(const std::string& templatePath) {
    std::vector<SkinInfo> records;
    engine::ReadDetachedComponent<SkinTable>(
        templatePath, [&records](SkinTable& table) { records = std::move(table.m_ConfigList); });
    return records;
}

}  // namespace zentrapix
