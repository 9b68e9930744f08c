#pragma once
// The free-kick match screens: top bars, clock, wind, the list of points per kick, the pop-ups and
// the ready and result screens. They read the match state and redraw from its change events; the
// match controller sits above this library and is reached through the bridge by method name.

// Registers every screen component of the free-kick match; idempotent.
void RegisterFreekickHudTypes();
