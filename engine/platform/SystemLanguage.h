// The device's language, as the platform reports it.
#pragma once

namespace engine {

enum class SystemLanguage { Unknown, English, Portuguese, Spanish, French, German, Italian };

}  // namespace engine
