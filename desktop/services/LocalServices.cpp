#include "desktop/services/LocalServices.h"

namespace desktop {

LocalServices::LocalServices(engine::Engine& /*engine*/) {}

} // namespace desktop
