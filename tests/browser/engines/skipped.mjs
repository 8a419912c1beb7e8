// An engine that this machine cannot run: the test is skipped, not failed.
export class Skipped extends Error {}
