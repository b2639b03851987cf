// The place where a layer's services are installed: one per layer, holding
// the application's services or, while none are installed, answering with
// the layer's defaults (the interface's own methods).
#pragma once

#include <atomic>

namespace Plix {

template <class Services> class ServiceSlot {
public:
    // Constant-initialised, so that it is usable during static initialisation.
    constexpr ServiceSlot() : mServices(nullptr) {}
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    // Installs `services` (not owned; null puts the defaults back) and
    // returns those installed before (null for the defaults).
    Services* Set(Services* services) { return mServices.exchange(services); }
    // The services installed, or the defaults. Read from any thread.
    Services& Get()
    {
        Services* services = mServices.load();
        if (services != nullptr)
            return *services;
        static Services defaults;
        return defaults;
    }

private:
    std::atomic<Services*> mServices;
};

} // namespace Plix
