// Addresses of files shown in the strip: the service's protected file
// addresses load through a request that carries the token only on the
// service's own origin, into a local object address; others load as they are,
// once past the link rule.
import { useEffect, useState } from 'react';
import { getDesktopAccessToken } from '@data/transport/index.ts';
import { fileRequest, safeLinkHref } from '@features/conversation/message-content/index.ts';

export type TokenSource = () => Promise<string | null>;

export function useFileUrl(address: string | null, getAccessToken: TokenSource = getDesktopAccessToken): string | null {
  const request = address ? fileRequest(address, null) : null;
  const direct = address && !request ? safeLinkHref(address) : null;
  const [loaded, setLoaded] = useState<{ address: string; url: string } | null>(null);
  useEffect(() => {
    if (!address || !fileRequest(address, null)) return undefined;
    let live = true;
    let objectUrl: string | null = null;
    void (async () => {
      const token = await getAccessToken().catch(() => null);
      const req = fileRequest(address, token);
      if (!req || !live) return;
      const response = await fetch(req.url, req.init);
      if (!response.ok) return;
      const blob = await response.blob();
      if (!live) return;
      objectUrl = URL.createObjectURL(blob);
      setLoaded({ address, url: objectUrl });
    })().catch(() => {});
    return () => {
      live = false;
      if (objectUrl) URL.revokeObjectURL(objectUrl);
    };
  }, [address, getAccessToken]);
  if (direct) return /^https?:/i.test(direct) ? direct : null;
  return loaded && loaded.address === address ? loaded.url : null;
}
