#pragma once

#include "content/kit/theme.h"
#include "platform/ui/sprite.h"

// The interface's pictures. They are cheap to ask for and sharp at any size; spriteOf(Drawing) makes more.
namespace cc::sprites {

// Surfaces, which take the shape of their rectangle.
Sprite plate(Style style);                           // skewed: the face of buttons, tabs and tags
Sprite panel(float opacity = theme::kPanelOpacity);  // skewed navy
Sprite card(Color accent = Color(0));                // upright navy; an accent tints its top and its border
Sprite dialogFrame();
Sprite frame();                    // a white glowing border to tint: marks the chosen card
Sprite rounded(float radius = 8);  // white, to tint
Sprite slant();                    // white and skewed, to tint
Sprite barFill(Color from, Color to, int segments = 1);
Sprite banner(Color color);  // a wide strip that fades out at both ends, behind an announcement
Sprite ribbon(Color color);  // a title ribbon with folded tails
Sprite fade();               // white at the top, clear at the bottom
Sprite topBar();
Sprite pageBackdrop();

// Round things.
Sprite disc();                 // white, to tint
Sprite ring(float thickness);  // white, to tint
Sprite roundFace(Color accent, bool lit = false);
Sprite gloss();     // the shine on a colour swatch
Sprite glow();      // white; soft
Sprite rays();      // white; soft
Sprite vignette();  // white at the window's edges, clear in the middle
Sprite sparkle();

// Emblems, which keep their proportions.
Sprite goldCoin();
Sprite silverCoin();
Sprite goldCoins();  // a pile
Sprite silverCoins();
Sprite nos();
Sprite fuel();
Sprite life();
Sprite doubleScore();
Sprite doubleCoins();
Sprite rewardCard();
Sprite magicBox();
Sprite boosterBox();
Sprite voucher(char32_t glyph, Color color = theme::kOrange);  // a ticket for what the icon shows
Sprite token(char32_t glyph, Color color);                     // a hexagonal medal: shield, magnet, ghost and the like
Sprite goldTrophy();
Sprite silverTrophy();
Sprite star();
Sprite emptyStar();
Sprite tick();
Sprite lock();
Sprite hand();                 // points up; the fingertip is at the top, a little left of the middle
Sprite logo();                 // 5 : 2
Sprite glyph(char32_t glyph);  // a white icon, for where a sprite is wanted

}  // namespace cc::sprites
