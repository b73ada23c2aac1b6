// A window with two sub-frames: the same page again (same origin) and, when
// `?app=` names one, a test App from the user-content origin. The top frame
// answers the App's hello with a ready message, so the App's runtime runs
// as it would beside a host; every sub-frame only marks that it loaded.
const params = new URLSearchParams(location.search);
const top = window === window.top;

if (!top) {
  document.title = 'child';
} else {
  const messages: unknown[] = [];
  (window as unknown as { frameMessages: unknown[] }).frameMessages = messages;
  const root = document.getElementById('root')!;
  const child = document.createElement('iframe');
  child.id = 'child';
  child.src = '/child';
  root.appendChild(child);
  const app = params.get('app');
  if (app !== null) {
    const url = new URL(app);
    if (url.protocol !== 'http:' || url.hostname !== 'localhost') throw new Error('The test App must come from the loopback user-content origin');
    const frame = document.createElement('iframe');
    frame.id = 'app';
    frame.setAttribute('sandbox', 'allow-scripts allow-forms allow-same-origin');
    frame.setAttribute('allow', '');
    frame.setAttribute('referrerpolicy', 'no-referrer');
    window.addEventListener('message', (event) => {
      if (event.source !== frame.contentWindow || event.origin !== url.origin) return;
      messages.push(event.data);
      if ((event.data as { type?: unknown })?.type === 'tarvels:bridge.hello') {
        frame.contentWindow!.postMessage(
          { type: 'tarvels:bridge.ready', protocolVersion: 2, bridgeSessionId: 'bridge_' + '0123456789abcdef'.repeat(2), viewerTimeZone: 'UTC' },
          url.origin,
        );
      }
    });
    frame.src = url.href;
    root.appendChild(frame);
  }
  document.title = 'ready';
}
