/*
 * Copies the weapon viewer's picture to the neighbouring image each late frame, and hides the
 * image while there is no viewer. Asking for the viewer anew each time lets the image follow one
 * that appears, goes or is replaced.
 */
#include "frontend/armoury/WeaponViewerImage.h"

#include "engine/canvas/TextureImage.h"
#include "engine/render/Texture.h"
#include "frontend/armoury/HQWeaponController.h"

ENGINE_DESCRIBE(WeaponViewerImage, type) {}

void WeaponViewerImage::OnLateFrame() {
    const Ref<HQWeaponController> viewer = HQWeaponController::_pInstance();
    const Ref<TextureImage> image = GetComponent<TextureImage>();
    image->SetEnabled(viewer != nullptr);
    if (viewer) {
        image->SetTexture(viewer->_pPicture());
    }
}
