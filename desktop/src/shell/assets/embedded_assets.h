#pragma once
#include "shell/assets/asset_table.h"

namespace orvane {

// Assembles the asset table record from the constants generated at build time.
EmbeddedAssets embedded_assets();

}  // namespace orvane
