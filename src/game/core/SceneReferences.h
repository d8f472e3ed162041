#pragma once

#include "engine/scene/Component.h"

namespace sl {

class AudioManager;
class ChangeStoreName;
class CheatManager;
class DaynightManager;
class Deliverer;
class GameManager;
class ItemBoxFactory;
class LoadingPanel;
class LocalizationStringManager;
class ObjectiveManager;
class OnlineGift;
class Player;
class SaveManager;
class SettingManager;
class StoreDatabase;
class StoreProperties;
class UIManager;

/// Events that belong to no one manager.
class GlobalEvent final : public Component {
public:
    Event<> onUsingGarbageCollection;
    Event<> onUsingHireCashier;
};

/// Where every part of the game finds the others. It is the scene's first object, so it wakes before any other.
class SceneReferences final : public Component {
public:
    static inline Ref<SceneReferences> instance;

    Ref<UIManager> uiManager;
    Ref<StoreDatabase> storeDatabase;
    /// The scene's main store, wherever the player is.
    Ref<StoreProperties> storeProperties;
    Ref<GameManager> gameManager;
    Ref<Player> player;
    Ref<Deliverer> deliverer;
    Ref<SaveManager> saveManager;
    Ref<AudioManager> audioManager;
    Ref<DaynightManager> daynightManager;
    Ref<ItemBoxFactory> itemBoxFactory;
    Ref<ObjectiveManager> objectiveManager;
    Ref<SettingManager> settingManager;
    Ref<LoadingPanel> loadingPanel;
    Ref<CheatManager> cheatManager;
    Ref<GlobalEvent> globalEvent;
    Ref<OnlineGift> onlineGift;
    Ref<GameObject> dataConvertInfo;
    Ref<ChangeStoreName> changeStoreName;
    Ref<LocalizationStringManager> localizedStringManager;

private:
    void Awake() override;
};

inline SceneReferences& Refs() {
    return *SceneReferences::instance;
}

/// Makes `component` its class's one `instance`. A later copy destroys its own object and gets false.
template <class T>
bool PublishFirst(T& component) {
    if (T::instance) {
        Destroy(component.gameObject);
        return false;
    }
    T::instance = component;
    return true;
}

}  // namespace sl
