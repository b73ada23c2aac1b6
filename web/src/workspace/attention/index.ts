// Attention marks: pill, item-menu entries, selector and their writer.
export * from './rules';
export { useAttentionLane, useAttentionWriter, type AttentionLane, type AttentionLaneView, type AttentionWriter } from './useAttention';
export { AttentionPill, type AttentionPillProps } from './AttentionPill';
export { AttentionSelector, type AttentionSelectorProps } from './AttentionSelector';
export { useEntityAttentionStatusClearMutation, useEntityAttentionStatusSetMutation } from './useEntityAttentionStatus';
