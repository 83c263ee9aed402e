#pragma once

#include "orvane/Pooling/SimplePool.h"
#include "services/Analytics/ResourceContext.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

// Merges the changes of one currency in one context into one report, sent once no change of
// that pair has come for ThrottleInterval seconds of real time.
class ResourceChangedThrottler {
public:
    static constexpr float ThrottleInterval = 3.0f;

    class ResourceChange {
    public:
        ResourceContext Context;
        std::string Currency;
        float Amount = 0;      // the sum of the merged changes
        float FinalAmount = 0; // the balance after the last of them
        float SendTime = 0;    // unscaled seconds

        void Initialize(const ResourceContext& context, const std::string& currency) {
            Context = context;
            Currency = currency;
            Amount = 0;
            FinalAmount = 0;
            SendTime = 0;
        }
        void Add(float amount, float finalAmount) {
            Amount += amount;
            FinalAmount = finalAmount;
        }
    };

    using Sender = std::function<void(const std::string& currency, float amount, float finalAmount,
                                      const ResourceContext& context)>;

    explicit ResourceChangedThrottler(Sender send) : _send(std::move(send)) {}

    // Shared by every throttler, so that frequent changes reuse their records.
    static orvane::SimplePool<ResourceChange>& Pool();

    void Set(const ResourceContext& context, const std::string& currency, float amount, float finalAmount);
    // Every frame: sends the changes that are due, the newest pending pair first.
    void OnUpdate();

    const std::vector<std::unique_ptr<ResourceChange>>& Pending() const { return _buffer; }

private:
    Sender _send;
    std::vector<std::unique_ptr<ResourceChange>> _buffer;
};

} // namespace services
