// A loadable library that lacks the getVelCommonIntf export.
extern "C" __attribute__((visibility("default"))) int somethingElse()
{
    return 1;
}
