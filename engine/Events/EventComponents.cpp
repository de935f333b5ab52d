/*
 * Connects type names and asset types to the code that makes them, in one pass guarded by a static
 * flag. Sound clips and skeleton data get typed loaders, each a load function paired with an
 * existence check and keyed by the C++ type. The component classes are then entered in
 * ComponentRegistry under string names. No asset is loaded here; the load functions are only
 * handed to Resources.
 */
#include "engine/Events/EventComponents.h"

#include "engine/Animation/TimedEvents.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Events/EventInput.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/GraphicRaycaster.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Events/StandaloneInputModule.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Physics2D/CircleCollider2D.h"
#include "engine/Physics2D/PolygonCollider2D.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/Resources.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonGraphic.h"

namespace engine {

void RegisterEventAndEffectComponents() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a call arriving while they run returns at once instead of
  // registering everything again.
  done = true;
  // Template fields that name a sound clip or an animation set.
  Resources::RegisterTypedLoader(typeid(AudioClip), {[](const std::string& path) -> std::shared_ptr<Asset> {
                                                       // The lambda's declared return type turns the result
                                                       // into a pointer to the Asset base, the one
                                                       // signature that loaders of different asset types
                                                       // share.
                                                       return AudioClip::Load(path);
                                                     },
                                                     &AudioClip::Exists});
  Resources::RegisterTypedLoader(
      typeid(SkeletonData),
      {[](const std::string& path) -> std::shared_ptr<Asset> { return SkeletonData::Load(path); },
       &SkeletonData::Exists});
  // Templates refer to a component by this string, so renaming a class must leave its string alone
  // or existing templates no longer match.
  ComponentRegistry::Register<EventSystem>("EventSystem");
  ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
  ComponentRegistry::Register<EventInput>("EventInput");
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
  ComponentRegistry::Register<Physics2DRaycaster>("Physics2DRaycaster");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
  ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
  ComponentRegistry::Register<TimedEvents>("TimedEvents");
}

}  // namespace engine
