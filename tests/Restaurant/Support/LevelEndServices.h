#pragma once
// The services a level's end reads (the player's store, lives and map), made,
// installed and initialised on the level state harness's context before the
// restaurant registers its popups, which read them:
//
//   void InstallLevelServices() override { InstallLevelEndServices(*context, config, store, lives, map); }
#include <initializer_list>
#include <memory>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"

namespace game::test {

inline void InstallLevelEndServices(Context& context, const GameConfig& config,
                                    std::shared_ptr<ExtendedStorageManager>& store,
                                    std::shared_ptr<LivesManager>& lives, std::shared_ptr<MapManager>& map) {
  store = std::make_shared<ExtendedStorageManager>();
  lives = std::make_shared<LivesManager>();
  map = std::make_shared<MapManager>();
  context.Install(store, lives, map);
  context.InstallByType<StorageManager>(store);
  context.InstallByType<ICurrentCoinsProvider>(map);
  for (IInjectable* service : std::initializer_list<IInjectable*>{store.get(), lives.get(), map.get()})
    context.Get<Injector>()->Inject(service);
  store->Initialize(&config);
  map->Initialize(&config);
  lives->Initialize(&config);
}

}  // namespace game::test
