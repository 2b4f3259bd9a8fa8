// The store page's settings and the hand-over of its link to the platform's link opener.
#include "monetisation/StorePage.h"

#include "engine/platform/Services.h"

StoreLinks& StorePage::Links() {
    static StoreLinks links = [] {
        StoreLinks l;
        l.productName = engine::Services::App().ProductName();
        l.applicationId = engine::Services::App().Identifier();
        return l;
    }();
    return links;
}

void StorePage::Open() {
    engine::Services::Links().Open(Links().StoreLink());
}
