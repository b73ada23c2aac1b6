// The tarvel's bots as a sheet over its page, opened by `triggers=1`.
import { Sheet } from '@ground/kit/index.ts';
import { tarvelPath } from '@workspace/tarvel/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { BotsList } from './BotsList.tsx';
import { useBotsService } from './service.ts';
import type { BotsService } from './types.ts';
import './bots.css';

export interface TarvelBotsSheetProps {
  open: boolean;
  onOpenChange(open: boolean): void;
  service?: BotsService;
}

export function TarvelBotsSheet({ open, onOpenChange, service }: TarvelBotsSheetProps) {
  const route = useTarvelRoute();
  return (
    <Sheet open={open} onOpenChange={onOpenChange} title={'Bots in #' + route.tarvel.name}>
      {open ? <SheetBody service={service} /> : null}
    </Sheet>
  );
}

// Read only while the sheet is open.
function SheetBody({ service: given }: { service?: BotsService }) {
  const service = useBotsService(given);
  const route = useTarvelRoute();
  const base = tarvelPath(route.workspace, route.tarvel.routeName);
  return <BotsList service={service} tarvel={{ id: route.tarvel.id, name: route.tarvel.name }} botHref={(id) => `${base}/triggers/${id}`} />;
}
