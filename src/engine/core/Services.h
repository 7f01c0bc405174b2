#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

inline namespace Engine {

/// Holds the process-wide state of one launch, one value of each type. The World owns it; all
/// other code goes through Service and Port below.
class Services {
public:
    Services();
    /// Destroys the services, the last made first.
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Throws when there is no World.
    static Services& Current();
    /// Whether there is a World.
    static bool Exists();

    template <class T>
    T* Find() const
    {
        const std::size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    template <class T>
    T& Make()
    {
        auto service = std::make_shared<T>();
        Lend(*service);
        owned_.push_back({SlotOf<T>(), service});
        return *service;
    }

    /// Registers a value that somebody else owns and keeps for as long as the World.
    template <class T>
    void Lend(T& value)
    {
        Store(SlotOf<T>(), &value);
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& port);

private:
    struct OwnedService {
        std::size_t slot;
        std::shared_ptr<void> value;
    };

    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    void Store(std::size_t slot, void* value);

    std::vector<void*> slots_;
    std::vector<OwnedService> owned_;
};

/// This launch's one `T`, made on first use. It takes the place of every mutable static.
/// A service whose destructor needs another must ask for that one in its constructor.
template <class T>
T& Service()
{
    Services& services = Services::Current();
    T* service = services.Find<T>();
    return service ? *service : services.Make<T>();
}

/// The host's implementation of a port. Throws if the World was given none.
template <class T>
T& Port()
{
    T* port = Services::Current().Find<T>();
    if (!port) {
        Services::ThrowMissing(typeid(T));
    }
    return *port;
}

} // namespace Engine
