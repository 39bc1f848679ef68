#pragma once

#include <cstdint>
#include <vector>

namespace BundleIcon
{

// The installer's welcome and finish pages show a 164 x 314 picture at their left: the mark at
// 128 pixels on the editor's dark panel, as a 24-bit Windows bitmap file.
constexpr int kWizardWidth = 164;
constexpr int kWizardHeight = 314;

std::vector<uint8_t> buildWizardBitmap();

} // namespace BundleIcon
