// Opens a link (a web page, the store page) outside the game.
#pragma once

#include <string>

namespace engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the link was refused or could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
