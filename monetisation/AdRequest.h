// One advert request: a fresh one per load, with no targeting or extras.
#pragma once

struct AdRequest final {};
