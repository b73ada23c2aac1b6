// A stand-in started for someone (the demo's launcher) ends with them: once
// the process that started it is gone, it is reparented, and it stops.
export function endWithParent(parent: number, stop: () => void, intervalMs = 500): void {
  const gone = () => process.ppid !== parent;
  if (gone()) {
    stop();
    return;
  }
  const timer = setInterval(() => {
    if (!gone()) return;
    clearInterval(timer);
    stop();
  }, intervalMs);
  timer.unref();
}
