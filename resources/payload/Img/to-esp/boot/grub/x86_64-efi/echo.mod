Keelview sample payload: placeholder boot loader module "echo.mod".
