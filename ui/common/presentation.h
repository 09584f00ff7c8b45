#pragma once

namespace tallivo {

// For a projector at the back of a room: every font of the program, the
// application's and each window's, 1.4 times its design size. Windows opened
// later follow, since their fonts are made at the enlarged size.
inline constexpr double PresentationEnlargement = 1.4;
void SetPresentation(bool on);
bool Presentation();

} // namespace tallivo
