/*
 * Collects currency changes in a buffer with one record per context and currency, and passes each
 * on when its quiet time is over. Set finds or creates the record and OnUpdate sends it, so
 * nothing goes out unless OnUpdate keeps being called. Records come from a shared pool and return
 * to it before sending.
 */
#include "services/Analytics/ResourceChangedThrottler.h"

#include "engine/core/Time.h"

namespace services {

orvane::SimplePool<ResourceChangedThrottler::ResourceChange>& ResourceChangedThrottler::Pool() {
    static orvane::SimplePool<ResourceChange> pool(5);
    return pool;
}

void ResourceChangedThrottler::Set(const ResourceContext& context, const std::string& currency, float amount,
                                   float finalAmount) {
    ResourceChange* change = nullptr;
    for (const auto& pending : _buffer)
        if (pending->Context == context && pending->Currency == currency) {
            change = pending.get();
            break;
        }
    if (!change) {
        auto fresh = Pool().Get();
        fresh->Initialize(context, currency);
        change = fresh.get();
        _buffer.push_back(std::move(fresh));
    }
    // Changes of +10 and then -4 merge into an amount of 6 with the later balance.
    change->Add(amount, finalAmount);
    // Each change restarts the wait: changes at 0, 2 and 4 seconds go out together at about 7.
    change->SendTime = engine::Time::UnscaledTime() + ThrottleInterval;
}

void ResourceChangedThrottler::OnUpdate() {
    const float now = engine::Time::UnscaledTime();
    for (std::size_t i = _buffer.size(); i-- > 0;) {
        if (_buffer[i]->SendTime > now) continue;
        // Taken out before it is sent, so that a failing send cannot repeat every frame.
        std::unique_ptr<ResourceChange> due = std::move(_buffer[i]);
        _buffer.erase(_buffer.begin() + std::ptrdiff_t(i));
        // Copied first, because the pool may hand the released record out again, even while the
        // send is running.
        const ResourceChange sent = *due;
        Pool().Release(std::move(due));
        _send(sent.Currency, sent.Amount, sent.FinalAmount, sent.Context);
    }
}

} // namespace services
