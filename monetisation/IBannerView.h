// The advertising SDK's banner view: a standard-size strip anchored at the bottom of the screen.
#pragma once

#include "monetisation/AdRequest.h"

class IBannerView {
public:
    virtual ~IBannerView() = default;

    // Replaces the banner's advert once the load succeeds; a failed load leaves it as it was.
    // The banner shows itself whenever an advert is loaded into it.
    virtual void LoadAd(const AdRequest& request) = 0;
};
