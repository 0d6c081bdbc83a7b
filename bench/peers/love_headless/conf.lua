-- LÖVE without a window or graphics: its headless mode.
function love.conf(t)
  t.window = false
  t.modules.window = false
  t.modules.graphics = false
end
