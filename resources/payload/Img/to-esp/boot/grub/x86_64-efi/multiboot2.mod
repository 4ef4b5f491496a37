Keelview sample payload: placeholder boot loader module "multiboot2.mod".
