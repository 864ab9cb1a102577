// What assistive technology sees of windowless pictures and of the window whose surface draws them.
#pragma once

namespace platform {

// Installs, once, the accessibility factory of windowless pictures (CWindowlessPicture) and of
// the windows that hold a picture surface (CPictureSurface): each picture reads as the static
// window it stands for, and the window lists the surface's pictures after its other controls in
// place of the surface itself. A window is seen so if it has its surface when assistive
// technology first asks about it: the surface is made with the window.
void InstallPictureAccessibility();

}  // namespace platform
