#pragma once
// The value an event passes besides its sender. The ad events carry nothing, so they all pass
// the shared empty value.
struct EventArgs {
    static const EventArgs Empty;
};
