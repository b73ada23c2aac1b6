// Showing a protected file address: its bytes are loaded once per address
// and identity ("<account id>:<user id>"), so one signed-in person never
// sees another's copy, into a local object address that every view showing
// it shares and that is released when the last of them stops.
import { useEffect, useMemo, useState } from 'react';
import { protectedFileId, safeLinkHref } from '@features/conversation/message-content/index.ts';
import { usePlatform } from '@data/desktop/index.ts';
import { fetchFileContent, useFileContentIO } from './content.ts';

export interface ObjectUrls {
  create(blob: Blob): string;
  revoke(url: string): void;
}

const BROWSER_URLS: ObjectUrls = { create: (blob) => URL.createObjectURL(blob), revoke: (url) => URL.revokeObjectURL(url) };

interface Entry {
  users: number;
  url: Promise<string | null>;
}

export class ProtectedUrlCache {
  private entries = new Map<string, Entry>();

  constructor(
    private readonly load: (fileId: string, address: string) => Promise<Blob>,
    private readonly urls: ObjectUrls = BROWSER_URLS,
  ) {}

  // The object address (null when the load failed) and the release of this use.
  acquire(identity: string, address: string, fileId: string): { url: Promise<string | null>; release: () => void } {
    const key = identity + '\n' + address;
    let entry = this.entries.get(key);
    if (!entry) {
      const made: Entry = { users: 0, url: this.load(fileId, address).then((blob) => this.urls.create(blob), () => null) };
      // A failed load is not remembered, so showing it again tries again.
      void made.url.then((url) => url === null && this.entries.get(key) === made && this.entries.delete(key));
      this.entries.set(key, made);
      entry = made;
    }
    entry.users++;
    const held = entry;
    let released = false;
    return {
      url: held.url,
      release: () => {
        if (released) return;
        released = true;
        if (--held.users > 0) return;
        if (this.entries.get(key) === held) this.entries.delete(key);
        void held.url.then((url) => url !== null && this.urls.revoke(url));
      },
    };
  }

  get size(): number {
    return this.entries.size;
  }
}

let shared: ProtectedUrlCache | null = null;

// The address to put in an <img>: a protected one's local copy (null while
// loading or when it failed), another http(s) address as it is.
export function useProtectedFileUrl(address: string | null | undefined, identity: string): string | null {
  const platform = usePlatform();
  const io = useFileContentIO();
  const fileId = protectedFileId(address ?? null, io.apiBase());
  const cache = useMemo(() => {
    // The host's own file loader when it has one, else a bearer request.
    shared ??= new ProtectedUrlCache((id) => (platform.loadFileContent ? platform.loadFileContent(id) : fetchFileContent(id, io).then((r) => r.blob())));
    return shared;
  }, [platform, io]);
  const [shown, setShown] = useState<{ key: string; url: string | null } | null>(null);
  const key = identity + '\n' + (address ?? '');
  useEffect(() => {
    if (!address || !fileId) return undefined;
    const use = cache.acquire(identity, address, fileId);
    let live = true;
    void use.url.then((url) => live && setShown({ key, url }));
    return () => {
      live = false;
      use.release();
    };
  }, [cache, identity, address, fileId, key]);
  if (!address) return null;
  if (!fileId) {
    const direct = safeLinkHref(address);
    return direct && /^https?:/i.test(direct) ? direct : null;
  }
  return shown?.key === key ? shown.url : null;
}
