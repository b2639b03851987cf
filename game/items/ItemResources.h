// The resource globals and id lookups that the items draw with.
#pragma once

#include "resources/Resources.h"
