// The body of a ready module, by its type. The page draws the frame around it.
import type { ComponentType } from 'react';
import { LoadFailed, type BodyProps } from './common.tsx';
import { ActionsBody, BannerBody, CaptureBody, FieldsBody, TextBody } from './content.tsx';
import { AppBody, AttentionBody, DiscussionBody, FeedBody, ItemBody, SessionsBody, WorkBody } from './embeds.tsx';
import { CalendarBody, ChartBody, NumbersBody, PeriodsBody, ScheduleBody, TimelineBody } from './figures.tsx';
import { BoardBody, CardsBody, ListBody, TableBody } from './records.tsx';
import './modules.css';

const BODIES: Record<string, ComponentType<BodyProps>> = {
  list: ListBody,
  cards: CardsBody,
  table: TableBody,
  board: BoardBody,
  numbers: NumbersBody,
  periods: PeriodsBody,
  chart: ChartBody,
  calendar: CalendarBody,
  timeline: TimelineBody,
  schedule: ScheduleBody,
  fields: FieldsBody,
  text: TextBody,
  banner: BannerBody,
  capture: CaptureBody,
  actions: ActionsBody,
  attention: AttentionBody,
  sessions: SessionsBody,
  feed: FeedBody,
  work: WorkBody,
  item: ItemBody,
  discussion: DiscussionBody,
  app: AppBody,
};

export const MODULE_TYPES = Object.keys(BODIES);

export function ModuleBody(props: BodyProps) {
  const Body = Object.hasOwn(BODIES, props.module.type) ? BODIES[props.module.type] : undefined;
  return (
    <div className="pm-body" data-module-type={props.module.type} data-module-id={props.module.id}>
      {Body ? <Body {...props} /> : <LoadFailed />}
    </div>
  );
}
