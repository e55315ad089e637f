#pragma once

// The platform's own network probe behind TessPlatform::isNetworkAlive, which
// answers from the test override when one is set.
namespace TessPlatform {

bool probeNetworkAlive();

} // namespace TessPlatform
