#pragma once
// The one listener every sound reaches: its volume scales all game audio, and pausing it holds
// every sound where it is. Main thread only.
namespace AudioListener {

float volume();
// Clamped into [0, 1].
void SetVolume(float volume);
bool paused();
void SetPaused(bool paused);

}  // namespace AudioListener
