/*
 * Binds the template's field names to the catalogue's two lists and registers the component under
 * its name.
 */
#include "Restaurant/Level/Client/ClientAppearanceView.h"

#include "engine/Render/Material.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Skeleton/SkeletonData.h"

namespace game {

void ClientAppearanceView::DeclareFields(engine::FieldList& f) {
  // These strings are the keys of the template data, so renaming one means changing the templates
  // too.
  f.Add("Appearances", &ClientAppearanceView::Appearances);
  f.Add("SkeletonDataList", &ClientAppearanceView::SkeletonDataList);
}

}  // namespace game

PD_COMPONENT(game::ClientAppearanceView, "ClientAppearanceView")
