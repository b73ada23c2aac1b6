// The Apps & Themes home's read over a record store.
import type { Environment } from 'relay-runtime';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { appsHomeQuery } from './appsHome.ts';
import type { appsHomeQuery as HomeQuery } from './__generated__/appsHomeQuery.graphql.ts';
import type { HomeEntry, HomeItem } from './rules.ts';

export interface AppsHomeData {
  items: HomeItem[];
  entries: HomeEntry[];
}

export async function readAppsHome(environment: Environment, tarvelId: string): Promise<AppsHomeData> {
  const home = (await fetchQueryAsync<HomeQuery>(environment, appsHomeQuery, { tarvelId })).appsHome;
  return {
    items: home.items.map((i) => ({ ...i, description: i.description ?? null, updatedAt: i.updatedAt ?? null, lastRunAt: i.lastRunAt ?? null })),
    entries: home.entries.map((e) => ({ ...e, description: e.description ?? null })),
  };
}
