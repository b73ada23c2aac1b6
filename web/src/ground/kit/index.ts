// The interface kit's door: the generic controls every screen is built from.
import './kit.css';

export * from './controls';
export * from './blocks';
export * from './surfaces';
export * from './popups';
export * from './selection';
export * from './fields';
export * from './layout';
export * from './toasts';
export * from './ObjectActionsMenu';
export * from './InlineEditableTitle';
export * from './title-edit';
export * from './greeting';
export * from './Masthead';
export * from './fuzzy-score';
export * from './entity-id';
export * from './relative-time';
export * from './split-layout';
export * from './ListDetailSplit';
export * from './RouteStandIn';
