-- Feeds each face's segmentation mask to the filter of the linked node at the same position.

local SLOT_COUNT = 3
local SCHEMA_ORDER = -64

_G_Director:SetLogEnable(true)

local code_entity = {}

local function makeSlotRecord(material)
  return {
    _face_mt_ins = material,
    _mt_param_val = engine.ValueHolder.new(),
    _mt_param_val2 = engine.ValueHolder.new(),
    _mt_param_effectenable_id = material:GetParameterId("effectEnable"),
    _mt_param_video_seg_tex_id = material:GetParameterId("EffectMaskTextureSampler"),
    _mt_param_mask_warp_mat_id = material:GetParameterId("warpMat"),
    _mt_param_mask_size_id = material:GetParameterId("effectMaskSize"),
    _mt_param_flip_x_id = material:GetParameterId("flipx"),
  }
end

-- A node without a compiled filter leaves its position empty.
local function makeSlotRecords(nodes)
  local records = {}
  for position, node in ipairs(nodes) do
    print(node:GetTitle())
    local filter = node:GetCompiledFilter()
    if filter then
      print(node:GetTitle())
      records[position] = makeSlotRecord(filter:GetMaterialInstance())
    end
  end
  return records
end

-- The slot's texture entity, when it has a mask in this frame.
local function findMask(slot)
  local entity = _G_Director:GetEngine():GetMutableEntity(slot)
  local mask = entity and entity:IsValid() and entity:GetFirstTexture2D()
  return mask and mask:GetTexture() and mask
end

local function setFlag(record, id, on)
  record._mt_param_val:SetFloat(on and 1.0 or 0.0)
  record._face_mt_ins:SetParameter(id, record._mt_param_val)
end

local function bindMask(record, mask)
  local material, holder, texture = record._face_mt_ins, record._mt_param_val, mask:GetTexture()
  holder:SetTexture(texture)
  material:SetParameter(record._mt_param_video_seg_tex_id, holder)
  holder:SetVector2(XVECTOR2(texture:GetWidth(), texture:GetHeight()))
  material:SetParameter(record._mt_param_mask_size_id, holder)

  local warp = XMATRIX4(XMATRIX4.IDENTITY)
  warp:SetRotatePart(mask:GetWarpMatrix())
  record._mt_param_val2:SetMatrix4(warp)
  material:SetParameter(record._mt_param_mask_warp_mat_id, record._mt_param_val2)

  setFlag(record, record._mt_param_flip_x_id, mask:IsFlippedX())
end

function code_entity:getAffectNodes()
  if self._variableNode then
    return self._variableNode:GetLinkedNodes()
  end
end

function code_entity:segmentTextureParams()
  for slot = 1, SLOT_COUNT do
    local record = self._filter_params and self._filter_params[slot]
    if record then
      local mask = findMask(slot)
      if mask then
        bindMask(record, mask)
      end
      setFlag(record, record._mt_param_effectenable_id, mask)
    end
  end
end

function code_entity:onEventEntrance(event, world, variantData)
  local node = engine_cast(event:GetSender(), "VariableScriptNode")
  if node then
    self._variableNode, self._event = node, event
    local nodes = self:getAffectNodes()
    print("variableNode script event ready -", node:GetTitle())
    print("Affect nodes count:", #nodes)
    print("=============Start=================")
    self._filter_params = makeSlotRecords(nodes)
    print("=============End=================")
  end

  local graph = self._variableNode and self._variableNode:GetGraph()
  local schema = graph and graph:GetSchema()
  if schema then
    schema:SetOrder(SCHEMA_ORDER)
  end
end

function code_entity:onEventTick(event, world, interval)
  self:segmentTextureParams()
end

function code_entity:onEventRelease(event, world, variantData) end

function code_entity:onEventTrigger(event, world, variantData) end

function code_entity:onEventRestore(event, world, variantData) end

print("こんにちは、じゃ、まだね。")

return code_entity
