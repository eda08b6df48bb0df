/*
 * Sets up the sound routing in Awake, then plays clips by SoundPack index through the audio
 * manager. Awake resolves the two mixer group paths and fills the clip table; PlaySound and
 * PlayMusic look a clip up there and point the returned node at its group. Music is tracked by the
 * handle in `music`, which the stop and volume calls turn back into a node. Playing, stopping and
 * fading do nothing while there is no audio manager.
 */
#include "game/framework/SoundHelper.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/framework/AudioManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(SoundHelper, "SoundHelper", "SoundHelper") {
    t.Field("mixer", &SoundHelper::mixerPath);
    t.Field("audioClips", &SoundHelper::audioClipPaths);
}

void SoundHelper::Awake() {
    I = this;
    engine::GameObject* root = gameObject();
    while (root->parentObject()) root = root->parentObject();
    engine::DontDestroyOnLoad(root);

    auto& audio = engine::Runtime::Get().System<engine::AudioSystem>();
    mixer = &audio.mixer();
    // The mixer set-up is loaded only if one of the two groups is missing. The lookup below runs
    // after that, and a group that is still missing is logged and leaves an empty path.
    if (mixer->FindGroup("Master/Music") < 0 || mixer->FindGroup("Master/Sound") < 0) audio.LoadMixer(mixerPath);
    auto groupPath = [this](const char* path) {
        int index = mixer->FindGroup(path);
        if (index < 0) VxDebug::Error(std::string("SoundHelper: the mixer has no group ") + path);
        return index < 0 ? std::string() : mixer->group(index)->path;
    };
    g_music = groupPath("Master/Music");
    g_sound = groupPath("Master/Sound");

    if (audioClipPaths.empty())
        for (int i = 0; i < kSoundPackCount; ++i)
            audioClipPaths.push_back("Sound/" + std::string(SoundPackName(static_cast<SoundPack>(i))));
    audioClips.clear();
    // One slot is pushed for each path, even when the clip is null, so that a SoundPack value
    // stays the right index.
    for (const std::string& path : audioClipPaths)
        audioClips.push_back(engine::Resources::Load<engine::AudioClip>(path));  // null, logged, when missing
}

void SoundHelper::OnDestroy() {
    // A newer helper may have taken over `I` in its own Awake, and its reference must stay.
    if (I == this) I.reset();
}

std::shared_ptr<engine::AudioClip> SoundHelper::Clip(SoundPack id) const {
    int i = static_cast<int>(id);
    if (i < 0 || i >= static_cast<int>(audioClips.size())) return nullptr;
    return audioClips[static_cast<size_t>(i)];
}

AudioNode* SoundHelper::PlaySound(SoundPack _id, bool _isLoop, float _volume) {
    if (!AudioManager::instance) return nullptr;
    AudioNode* node = AudioManager::instance->PlaySound2D_Node(Clip(_id), _isLoop, 1);
    if (!node) return nullptr;
    node->player->outputGroup = g_sound;
    node->player->volume *= _volume;
    return node;
}

void SoundHelper::PlayMusic(SoundPack _id) {
    if (!AudioManager::instance) return;
    if (AudioManager::instance->GetPlayingNode(music)) StopMusic();
    AudioNode* node = AudioManager::instance->PlaySound2D_Node(Clip(_id), true, 1);
    // Cleared before the check, so a failed play does not leave the handle of the music that was
    // just stopped.
    music = -1;
    if (!node) return;
    node->player->outputGroup = g_music;
    music = node->handle;
}

void SoundHelper::StopMusic() {
    if (!AudioManager::instance) return;
    AudioNode* node = AudioManager::instance->GetPlayingNode(music);
    if (node && node->player && node->player->isPlaying()) AudioManager::instance->Stop(music, 0.35f);
}

void SoundHelper::MusicVolumeTo(float _v, float _time) {
    if (!AudioManager::instance) return;
    if (AudioNode* node = AudioManager::instance->GetPlayingNode(music)) node->VolumeTo(_v, _time);
}

void SoundHelper::SoundChange(bool _isPlay) {
    if (mixer) mixer->SetFloat("Sound", _isPlay ? 0.0f : -80.0f);
}

void SoundHelper::MusicChange(bool _isPlay) {
    if (mixer) mixer->SetFloat("Music", _isPlay ? 0.0f : -80.0f);
}

AudioNode* SoundChecker::Play(SoundPack Id, bool _isLoop, float volume) {
    if (!CanDo() || !SoundHelper::I) return nullptr;
    // Reached only when the throttle allows a play and a helper exists; it runs even if the play
    // below then returns null.
    Dump();
    return SoundHelper::I->PlaySound(Id, _isLoop, volume);
}

}  // namespace game
