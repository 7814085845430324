#include "Scripts/TownStore/CatAnimationPreview.h"

// Discards the name; the cast only keeps the unused parameter from raising a warning.
void ShowCatAnimationPreview(const std::string& animation) { static_cast<void>(animation); }
