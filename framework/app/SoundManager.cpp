/*
 * Gives every call of the base sound manager a body that does nothing: loads and base settings
 * answer true, counts and ids answer 0, and GetSoundInstance answers null, so each caller has to
 * cope with having no instance.
 */
#include "framework/app/SoundManager.h"

namespace Plix {

SoundManager::~SoundManager() {}

bool SoundManager::Initialized()
{
    // Reports no working sound, while the loads and base settings below still answer true.
    return false;
}
bool SoundManager::LoadSound(unsigned int, const std::string&)
{
    return true;
}
int SoundManager::LoadSound(const std::string&)
{
    return 0;
}
void SoundManager::ReleaseSound(unsigned int) {}
void SoundManager::SetVolume(double) {}
bool SoundManager::SetBaseVolume(unsigned int, double)
{
    return true;
}
bool SoundManager::SetBasePan(unsigned int, int)
{
    return true;
}
SoundInstance* SoundManager::GetSoundInstance(unsigned int)
{
    // Null here, so a caller must check the instance before playing it.
    return nullptr;
}
void SoundManager::KillSoundsById(unsigned int) {}
void SoundManager::ReleaseSounds() {}
void SoundManager::ReleaseChannels() {}
void SoundManager::Flush() {}
void SoundManager::StopAllSounds() {}
int SoundManager::GetFreeSoundId()
{
    return 0;
}
int SoundManager::GetNumSounds()
{
    return 0;
}
void SoundManager::SetCooperativeWindow(void*, bool) {}

void SoundManager::ReadAhead(const std::vector<std::string>& /*names*/, int /*threads*/) {}

} // namespace Plix
