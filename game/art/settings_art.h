#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The settings panel's generated icons, painted once and shared. They are white with a soft
// shadow, so they read on any button colour and on the grey of a switch turned off; the "off"
// marks carry a red slash of their own.
namespace Game::Art {

Engine::Bitmap PaintGearIcon();
Engine::Bitmap PaintSoundOnIcon();   // a speaker with two waves
Engine::Bitmap PaintSoundOffIcon();  // the speaker, silent, struck through
Engine::Bitmap PaintVibrationOnIcon();
Engine::Bitmap PaintVibrationOffIcon();
Engine::Bitmap PaintStarIcon();    // rate us
Engine::Bitmap PaintShieldIcon();  // privacy
Engine::Bitmap PaintWandIcon();    // the developers' creative menu
Engine::Bitmap PaintCrossIcon();   // close

Engine::TextureId GearIcon(Engine::Runtime& runtime);
Engine::TextureId SoundOnIcon(Engine::Runtime& runtime);
Engine::TextureId SoundOffIcon(Engine::Runtime& runtime);
Engine::TextureId VibrationOnIcon(Engine::Runtime& runtime);
Engine::TextureId VibrationOffIcon(Engine::Runtime& runtime);
Engine::TextureId StarIcon(Engine::Runtime& runtime);
Engine::TextureId ShieldIcon(Engine::Runtime& runtime);
Engine::TextureId WandIcon(Engine::Runtime& runtime);
Engine::TextureId CrossIcon(Engine::Runtime& runtime);

}  // namespace Game::Art
